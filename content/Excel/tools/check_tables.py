#!/usr/bin/env python3
"""Checks the design tables in content/Excel: field names and JSON types against SCHEMA.md, the
rows the game looks up by name, cross-references between tables, the level id scheme and the
limits the wave, training and daily-event builders rely on.

    python3 content/Excel/tools/check_tables.py            # checks, exit code 1 on a fault
    python3 content/Excel/tools/check_tables.py --balance  # also prints the economy walk-through

Standard library only."""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EXCEL = os.path.dirname(HERE)
TABLES = ['DailyBonus', 'ExGlobal', 'FailedText', 'Level', 'LoadingTips', 'LTOffer', 'Prop',
          'Upgrade', 'Weapon', 'Spin', 'Tutorial', 'PlayingTutor', 'BossLevelReward']

MAPS = ['0_City', '1_Dust', '2_Battlefield']
WEAPON_IDS = ['Weapon_%d' % i for i in range(1, 9)]
COMPONENTS = ['0_Damage', '1_FireRate', '2_Reload', '3_ClipSize']
COMPONENT_VALUE = {'0_Damage': 'Damage', '1_FireRate': 'FireRate', '2_Reload': 'Reload',
                   '3_ClipSize': 'ClipSize'}
FAIL_REASONS = ['TimesUp', 'PlayerDead', 'HostageBeenKilled', 'EnemyArrivedBombsite']
SCRIPTED_TYPES = ['KillAllEnemy', 'KillSpecificEnemy', 'EliminateEscapeVehicle',
                  'EliminateAttackVehicle', 'ProtectAndKillAllEnemy', 'ProtectVehicle', 'StopEnemy',
                  'DestroyCrates']
WAVE_TYPES = ['Bot_WaveKill', 'Bot_FindAndKill']
TRAINING = 'Bot_FreeTraining'
TRAINING_IDS = [1000, 1001, 1002]
PROP_NAMES = ['Booster_Grenade', 'Booster_HealthKit', 'Booster_Grenade_HealthKit', 'RefillEnergy',
              'RefillFreeTraining', 'Enegy_VIP', 'Training_VIP', 'Weapon_VIP', 'EasyMode']
SPIN_NAMES = ['Spin_1_1', 'Spin_1_2', 'Spin_1_3', 'Spin_2', 'Spin_3', 'Spin_4', 'Spin_5', 'Spin_6',
              'Spin_7', 'Spin_8_1', 'Spin_8_2']
SPIN_TYPES = ['0_Jackpot', '1_Currency', '2_Energy', '3_InGameBooster', '4_Weapon']
DAILY_REWARDS = ['Cash', 'Gold', 'Booster_HealthKit', 'Booster_Grenade']
MENU_PANELS = ['currencyspanel', 'settingpanel', 'mainpanel', 'upgradepanel', 'loadingstartpanel',
               'nocurrencypanel', 'dailygiftpanel', 'energypanel', 'levelmodepanel', 'weaponpanel',
               'storepanel', 'buyboosterpanel', 'unlockweaponpanel', 'spinpanel', 'spinrewardpanel',
               'salepanel', 'customizehudpanel', 'levelwarningpanel', 'quitpanel', 'trainpanel',
               'newweaponpanel', 'bossrewardpanel', 'bonus199panel', 'videorewardpanel',
               'invitepanel', 'dailyeventpanel']
MENU_COPIES = ['btn_gems_topbar_backpanel', 'btn_levelmode_gun_upgrade', 'btn_levelmode_mission_play',
               'btn_loadingstart_start_startpanel', 'btn_main_battlepanel', 'btn_main_skinpanel',
               'btn_main_upgradepanel', 'btn_upgrade_bucks_buy', 'btn_upgrade_damge',
               'btn_weapon_bucksgems_buy', 'btn_weapon_equiped_button', 'btn_weapon_upgrade_buttons',
               'weapon_skin_item2', 'store_free_training_button', 'levelmode_gun_power', 'store_item',
               'store_max_hp']
PLAY_PANELS = ['winlosepanel', 'pausepanel', 'buyboosterpanel', 'gameplaypanel', 'energypanel',
               'nocurrencypanel', 'currencyspanel', 'customizehudpanel', 'ratepanel']
CONTROLS = ['SHOOT', 'RELOAD', 'JOYSTICK', 'GRENADE', 'SWITCH_GUN', 'CROUCH', 'JUMP', 'HEALTHKIT',
            'RADAR']
PLAY_EXTRAS = ['playing_pause', 'pause', 'bg_black', 'customize_hud']
SIGNALS = ['rotate', 'move', 'btn_shoot', 'use_grenade', 'grenade_bombed', 'switch_gun', 'btn_pause',
           'btn_customize_hud']
ACTIONS = ['', 'fingermove:rotate', 'fingermove:joystick']
DAILY_EVENT_LEVEL_ID = 11111111

faults = []


def fault(table, row, field, message):
    faults.append('#%s.json row %s, %s: %s' % (table, row, field, message))


def parse_schema():
    """Field tables and the ExGlobal names from SCHEMA.md, so the schema lives in one place."""
    text = open(os.path.join(EXCEL, 'SCHEMA.md'), encoding='utf-8').read()
    schema, names, table, in_fields, in_names = {}, [], None, False, False
    for line in text.split('\n'):
        heading = re.match(r'^## (\w+) ', line)
        if heading:
            table, in_fields, in_names = heading.group(1), False, False
            schema[table] = []
            continue
        if line.startswith('| field | type |'):
            in_fields = table is not None and not schema[table]
            continue
        if line.startswith('| name | accessor |'):
            in_names = True
            continue
        if not line.startswith('|'):
            in_fields = in_names = False
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if set(cells[0]) <= set('-'):
            continue
        if in_fields:
            schema[table].append((cells[0].strip('`'), cells[1]))
        elif in_names:
            names.extend(cells[i] for i in range(0, len(cells), 2) if cells[i])
    return schema, names


def load(schema):
    data = {}
    for name in TABLES:
        path = os.path.join(EXCEL, '#%s.json' % name)
        try:
            rows = json.load(open(path, encoding='utf-8'))
        except (OSError, ValueError) as error:
            faults.append('#%s.json: %s' % (name, error))
            rows = []
        if not isinstance(rows, list):
            fault(name, '-', '-', 'the file is not a JSON array')
            rows = []
        fields = schema.get(name, [])
        if not fields:
            faults.append('SCHEMA.md has no field table for %s' % name)
        for i, row in enumerate(rows):
            check_row_types(name, i, row, fields)
        data[name] = [r for r in rows if isinstance(r, dict)]
    return data


def check_row_types(table, i, row, fields):
    if not isinstance(row, dict):
        fault(table, i, '-', 'row is not an object')
        return
    known = [f for f, _ in fields]
    for key in row:
        if key not in known:
            fault(table, i, key, 'no such field')
    for field, kind in fields:
        if field not in row:
            fault(table, i, field, 'missing')
            continue
        value = row[field]
        ok = {'int': isinstance(value, int) and not isinstance(value, bool),
              'double': isinstance(value, (int, float)) and not isinstance(value, bool),
              'string': isinstance(value, str)}.get(kind)
        if ok is None:
            fault(table, i, field, 'SCHEMA.md type %r is not int, double or string' % kind)
        elif not ok:
            fault(table, i, field, 'expected %s, found %r' % (kind, value))


def unique(table, rows, key):
    seen = set()
    for i, r in enumerate(rows):
        k = tuple(r.get(f) for f in key) if isinstance(key, tuple) else r.get(key)
        if k in seen:
            fault(table, i, key, 'duplicate key %r' % (k,))
        seen.add(k)


def ints(text):
    return [int(p.strip()) for p in text.split(',')]


def check_level(d):
    rows = d['Level']
    unique('Level', rows, 'Order')
    unique('Level', rows, 'LevelID')
    ordinary = sorted((r for r in rows if r['MissionType'] != TRAINING), key=lambda r: r['Order'])
    training = [r for r in rows if r['MissionType'] == TRAINING]
    count = len(ordinary)
    if [r['Order'] for r in ordinary] != list(range(1, count + 1)):
        fault('Level', '-', 'Order', 'ordinary levels must be numbered 1 .. %d without gaps' % count)
    if sorted(r['LevelID'] for r in training) != TRAINING_IDS:
        fault('Level', '-', 'LevelID', 'training rows must be the level ids 1000, 1001, 1002')
    top = max([r['Order'] for r in ordinary] or [0])
    # the daily event draws wave sizes up to total - 2 from any wave list of its map
    daily_total = int(max(10, count) * 0.2 + 3)
    daily_wave = daily_total - 2
    for r in rows:
        o, mt = r['Order'], r['MissionType']
        if r['Map'] not in MAPS:
            fault('Level', 'Order %d' % o, 'Map', 'unknown map %r' % r['Map'])
        if r['LevelID'] == DAILY_EVENT_LEVEL_ID:
            fault('Level', 'Order %d' % o, 'LevelID', 'the daily-event id has no row')
        if mt == TRAINING:
            if r['Order'] != r['LevelID'] or r['Order'] <= top:
                fault('Level', 'Order %d' % o, 'Order', 'a training row sorts after every level, Order = LevelID')
            batch, points = int(r['EnemyNum']), ints(r['EnemyPos'])
            if len(points) < 2 * batch:
                fault('Level', 'Order %d' % o, 'EnemyPos', 'a training range needs twice the batch size of points')
            continue
        if r['LevelID'] != r['Order'] - 1:
            fault('Level', 'Order %d' % o, 'LevelID', 'ordinary levels have LevelID = Order - 1')
        if mt not in SCRIPTED_TYPES + WAVE_TYPES:
            fault('Level', 'Order %d' % o, 'MissionType', 'unknown mission type %r' % mt)
        if not r['PowerYellow'] < r['PowerGreen']:
            fault('Level', 'Order %d' % o, 'PowerYellow', 'must be below PowerGreen')
        if not 0 < r['Star2Secs'] <= r['TimeSec']:
            fault('Level', 'Order %d' % o, 'Star2Secs', 'must lie within the level time')
        if r['EnemyHitRate'] <= 0:
            fault('Level', 'Order %d' % o, 'EnemyHitRate', 'a hit rate of 0 or less makes every enemy shot hit')
        if r['EnemeyHPRatio'] <= 0 or r['EnemyAttack'] <= 0:
            fault('Level', 'Order %d' % o, 'EnemeyHPRatio', 'enemy factors must be positive')
        if r['FixPos'] not in (0, 1):
            fault('Level', 'Order %d' % o, 'FixPos', 'expected 0 or 1')
        if mt in WAVE_TYPES:
            counts, waves = ints(r['EnemyNum']), r['EnemyPos'].split('|')
            if len(counts) != len(waves) or r['EnemyWave'] != len(waves):
                fault('Level', 'Order %d' % o, 'EnemyWave', 'EnemyWave, EnemyNum and EnemyPos disagree')
            for n, wave in zip(counts, waves):
                points = ints(wave)
                if n > len(points) or len(set(points)) != len(points):
                    fault('Level', 'Order %d' % o, 'EnemyPos', 'wave of %d needs as many distinct points' % n)
                if len(points) < daily_wave:
                    fault('Level', 'Order %d' % o, 'EnemyPos', 'daily-event waves reach %d enemies' % daily_wave)
            if r['Star1Kill'] != sum(counts):
                fault('Level', 'Order %d' % o, 'Star1Kill', 'should be the enemy total %d' % sum(counts))
    for m in MAPS:
        for wt in WAVE_TYPES:
            if not any(r['Map'] == m and r['MissionType'] == wt for r in rows):
                fault('Level', '-', 'MissionType', 'map %s has no %s row' % (m, wt))
    return ordinary


def check_weapons(d, ordinary):
    rows, by_id = d['Weapon'], {r['StringID']: r for r in d['Weapon']}
    unique('Weapon', rows, 'StringID')
    if [r['StringID'] for r in rows] != WEAPON_IDS:
        fault('Weapon', '-', 'StringID', 'expected Weapon_1 .. Weapon_8 in this order')
    for r in rows:
        if not 1 <= r['UnlockLevel'] <= len(ordinary):
            fault('Weapon', r['StringID'], 'UnlockLevel', 'outside the level list')
    for wid in ('Weapon_1', 'Weapon_4'):
        if wid in by_id and by_id[wid]['UnlockLevel'] != 1:
            fault('Weapon', wid, 'UnlockLevel', 'a starting weapon is unlocked from the start')
    for wid, slot in (('Weapon_1', True), ('Weapon_5', True), ('Weapon_2', False)):
        if wid in by_id and (by_id[wid]['WeaponType'] == '0_Pistol') != slot:
            fault('Weapon', wid, 'WeaponType', 'slot does not match the weapon kind')
    upgrades = {}
    for i, r in enumerate(d['Upgrade']):
        if r['WeaponID'] not in by_id or r['UpgradeType'] not in COMPONENTS:
            fault('Upgrade', i, 'WeaponID', 'unknown weapon or component')
            continue
        upgrades.setdefault((r['WeaponID'], r['UpgradeType']), {})[r['UpgradeLevel']] = r
    unique('Upgrade', d['Upgrade'], 'StringID')
    unique('Upgrade', d['Upgrade'], ('WeaponID', 'UpgradeType', 'UpgradeLevel'))
    for wid in WEAPON_IDS:
        for comp in COMPONENTS:
            levels = upgrades.get((wid, comp), {})
            if sorted(levels) != list(range(1, len(levels) + 1)) or not levels:
                fault('Upgrade', wid, comp, 'levels must run 1 .. max without gaps')
                continue
            field, last = COMPONENT_VALUE[comp], None
            for lv in sorted(levels):
                r = levels[lv]
                if r[field] <= 0:
                    fault('Upgrade', r['StringID'], field, 'the component value must be set')
                if lv > 1 and (r['NumCash'] <= 0 or r['NumGold'] <= 0):
                    fault('Upgrade', r['StringID'], 'NumCash', 'prices above level 1 must be positive')
                if last is not None:
                    worse = r[field] > last[field] if comp == '2_Reload' else r[field] < last[field]
                    if worse or r['Power'] < last['Power']:
                        fault('Upgrade', r['StringID'], field, 'an upgrade must not get worse')
                last = r
    return upgrades


def check_items(d):
    props = {r['StringID']: r for r in d['Prop']}
    unique('Prop', d['Prop'], 'StringID')
    for name in PROP_NAMES:
        if name not in props:
            fault('Prop', name, 'StringID', 'row looked up by the game is missing')
    for name, r in props.items():
        if r['CurrencyType'].lower() not in ('cash', 'gold'):
            fault('Prop', name, 'CurrencyType', 'must be cash or gold')
    for name in ('RefillEnergy', 'RefillFreeTraining'):
        if name in props and props[name]['CurrencyType'].lower() != 'gold':
            fault('Prop', name, 'CurrencyType', 'refills are paid in gold')
    if props.get('Booster_HealthKit', {}).get('Attribute', 0) <= 0:
        fault('Prop', 'Booster_HealthKit', 'Attribute', 'a med kit must heal')
    spins = {r['StringID']: r for r in d['Spin']}
    unique('Spin', d['Spin'], 'StringID')
    for name in SPIN_NAMES:
        if name not in spins:
            fault('Spin', name, 'StringID', 'row looked up by the wheel is missing')
    for name, r in spins.items():
        if r['Type'] not in SPIN_TYPES:
            fault('Spin', name, 'Type', 'unknown reward kind')
        if r['MinAmount'] > r['MaxAmount']:
            fault('Spin', name, 'MinAmount', 'above MaxAmount')
        if r['Type'] == '4_Weapon':
            weapons, weights = r['ItemID'].split(','), r['Probability'].split(',')
            if len(weapons) != len(weights) or any(w.strip() not in WEAPON_IDS for w in weapons):
                fault('Spin', name, 'ItemID', 'weapons and weights must pair up with known ids')
            continue
        if r['Type'] == '3_InGameBooster' and r['ItemID'] not in ('Booster_Grenade', 'Booster_HealthKit'):
            fault('Spin', name, 'ItemID', 'unknown booster')
        if r['Type'] == '1_Currency' and r['ItemID'] not in ('Cash', 'Gold'):
            fault('Spin', name, 'ItemID', 'currency must be Cash or Gold')
        pattern = r'\d+' if name == 'Spin_8_2' else r'\d+(\.\d+)?'
        if not re.fullmatch(pattern, r['Probability']):
            fault('Spin', name, 'Probability', 'not a weight')
    if spins.get('Spin_8_1', {}).get('Type') != '4_Weapon':
        fault('Spin', 'Spin_8_1', 'Type', 'the weapon slot must be 4_Weapon')
    days = sorted(r['Day'] for r in d['DailyBonus'])
    if days != list(range(1, 8)):
        fault('DailyBonus', '-', 'Day', 'expected days 1 .. 7')
    for r in d['DailyBonus']:
        if r['Reward1'] not in DAILY_REWARDS or r['nReward1'] <= 0:
            fault('DailyBonus', r['Day'], 'Reward1', 'every day grants a known first reward')
        if r['Reward2'] in DAILY_REWARDS and r['nReward2'] <= 0:
            fault('DailyBonus', r['Day'], 'nReward2', 'a second reward needs an amount')
    offer = [r for r in d['LTOffer'] if r['StringID'] == 'LTO_1']
    if not offer or offer[0]['Reward2'].strip() not in WEAPON_IDS or offer[0]['DurationHour'] < 1:
        fault('LTOffer', 'LTO_1', 'Reward2', 'the offer row needs a known weapon and a duration')
    return props


def check_rewards_and_texts(d, ordinary, props):
    level_ids = {r['LevelID'] for r in d['Level']}
    unique('BossLevelReward', d['BossLevelReward'], 'LevelID')
    for r in d['BossLevelReward']:
        if r['LevelID'] not in level_ids:
            fault('BossLevelReward', r['LevelID'], 'LevelID', 'no such level')
        if r['Reward3Type'] not in ('Booster_Grenade', 'Booster_HealthKit'):
            fault('BossLevelReward', r['LevelID'], 'Reward3Type', 'must be a booster row')
    texts = {(r['MissionType'], r['FailedType']) for r in d['FailedText']}
    unique('FailedText', d['FailedText'], ('MissionType', 'FailedType'))
    for mt in sorted({r['MissionType'] for r in d['Level']}):
        for reason in FAIL_REASONS:
            if (mt, reason) not in texts:
                fault('FailedText', mt, reason, 'no text for this mission type and reason')
    for r in d['FailedText']:
        if r['FailedType'] not in FAIL_REASONS:
            fault('FailedText', r['StringID'], 'FailedType', 'unknown reason')
    if sum(r['Weight'] for r in d['LoadingTips']) <= 0 or any(r['Weight'] < 0 for r in d['LoadingTips']):
        fault('LoadingTips', '-', 'Weight', 'weights must be non-negative with a positive sum')
    names = [r['StringID'] for r in d['ExGlobal']]
    unique('ExGlobal', d['ExGlobal'], 'StringID')
    return names


def check_tutorials(d, ordinary):
    rows = sorted(d['Tutorial'], key=lambda r: r['Order'])
    if [r['Order'] for r in rows] != list(range(len(rows))):
        fault('Tutorial', '-', 'Order', 'steps must run 0 .. n-1 without gaps')
    for r in rows:
        o = r['Order']
        if r['Panel'] not in MENU_PANELS:
            fault('Tutorial', o, 'Panel', 'unknown menu screen %r' % r['Panel'])
        for key in filter(None, (k.strip() for k in r['Button'].split(','))):
            if key not in MENU_COPIES:
                fault('Tutorial', o, 'Button', 'unknown button copy %r' % key)
        if r['Event'].lower() not in ('', 'sale'):
            fault('Tutorial', o, 'Event', 'only "sale" is an event')
        if not 0 <= r['ResetStep'] < len(rows):
            fault('Tutorial', o, 'ResetStep', 'not a step')
        if not (r['Button'] or r['IsClickToNext'] or r['Event']):
            fault('Tutorial', o, 'Button', 'the step has no way to move on')
    if rows and rows[0]['Panel'] != 'loadingstartpanel':
        fault('Tutorial', 0, 'Panel', 'the first step shows on the start panel')
    orders = {r['Order'] for r in d['Level']}
    per_level = {}
    for i, r in enumerate(d['PlayingTutor']):
        if r['Level'] not in orders:
            fault('PlayingTutor', i, 'Level', 'no level with Order %d' % r['Level'])
        per_level.setdefault(r['Level'], []).append(r)
        if r['Panel'] not in PLAY_PANELS:
            fault('PlayingTutor', i, 'Panel', 'unknown play screen %r' % r['Panel'])
        for field, allowed in (('Button', CONTROLS + PLAY_EXTRAS), ('BlinkButton', CONTROLS)):
            for name in filter(None, (k.strip() for k in r[field].split(','))):
                if name not in allowed:
                    fault('PlayingTutor', i, field, 'unknown control %r' % name)
        for signal in filter(None, (s.strip() for s in r['WaitNextSignal'].split('|'))):
            if signal not in SIGNALS:
                fault('PlayingTutor', i, 'WaitNextSignal', 'unknown signal %r' % signal)
        if r['Action'] not in ACTIONS:
            fault('PlayingTutor', i, 'Action', 'unknown finger action')
        if not r['WaitNextSignal'] and r['AutoNextStepSec'] <= 0:
            fault('PlayingTutor', i, 'AutoNextStepSec', 'the step has no way to move on')
    waves = {r['Order'] for r in d['Level'] if r['MissionType'] in WAVE_TYPES}
    for level, steps in per_level.items():
        if sorted(s['Order'] for s in steps) != list(range(len(steps))):
            fault('PlayingTutor', level, 'Order', 'steps must run 0 .. n-1 per level')
        shown = [s for s in steps if s['Panel'] == 'gameplaypanel']
        if shown:
            last = {k.strip() for k in shown[-1]['Button'].split(',')}
            if ('RADAR' in last) != (level in waves):
                fault('PlayingTutor', level, 'Button', 'the radar shows on wave levels only')


def check_exglobal(names, expected):
    if len(expected) != 48:
        faults.append('SCHEMA.md lists %d ExGlobal names, expected 48' % len(expected))
    for name in expected:
        if name not in names:
            fault('ExGlobal', name, 'StringID', 'named number is missing')
    for name in names:
        if name not in expected:
            fault('ExGlobal', name, 'StringID', 'not a named number of the game')


def balance(d, ordinary, upgrades, plays, star_ratio):
    """Walks the levels in order with a player who wins each level `plays` times and spends cash
    only to reach the next level's green power (else yellow), buying the cheapest way there."""
    ex = {r['StringID']: r['Value'] for r in d['ExGlobal']}
    weapons = {r['StringID']: r for r in d['Weapon']}
    boss = {r['LevelID']: r['NumCash'] for r in d['BossLevelReward']}
    owned, lv = {'Weapon_1', 'Weapon_4'}, {(w, c): 1 for w in WEAPON_IDS for c in COMPONENTS}

    def power(w, levels):
        return sum(int(upgrades[(w, c)][levels[(w, c)]]['Power']) for c in COMPONENTS)

    def plan(w, target):
        levels, cost, steps = dict(lv), 0 if w in owned else weapons[w]['NumCash'], []
        while power(w, levels) < target:
            options = []
            for c in COMPONENTS:
                nxt = upgrades[(w, c)].get(levels[(w, c)] + 1)
                if nxt:
                    gain = nxt['Power'] - upgrades[(w, c)][levels[(w, c)]]['Power']
                    options.append((gain / nxt['NumCash'], c, nxt['NumCash']))
            if not options:
                return None
            _, c, price = max(options)
            levels[(w, c)] += 1
            cost += price
            steps.append(c)
        return cost, w, steps

    # the menu tutorial pays the first damage step of Weapon_4 after the tutorial mission
    cash = ex['InitialCash'] - upgrades[('Weapon_4', '0_Damage')][2]['NumCash']
    lv[('Weapon_4', '0_Damage')] = 2
    cash += ordinary[0]['NumReward'] * star_ratio
    report = []
    for k, row in enumerate(ordinary[1:], start=2):
        best = max(power(w, lv) for w in owned)
        for target in (row['PowerGreen'], row['PowerYellow']):
            if best >= target:
                break
            options = [p for p in (plan(w, target) for w in WEAPON_IDS
                                   if w in owned or weapons[w]['UnlockLevel'] <= k) if p]
            if options and min(options)[0] <= cash:
                cost, w, steps = min(options)
                cash -= cost
                owned.add(w)
                for c in steps:
                    lv[(w, c)] += 1
                break
        best = max(power(w, lv) for w in owned)
        state = 'green' if best >= row['PowerGreen'] else 'yellow' if best >= row['PowerYellow'] else 'RED'
        report.append((row['Order'], best, row['PowerYellow'], row['PowerGreen'], state, int(cash)))
        cash += row['NumReward'] * star_ratio * plays + boss.get(row['LevelID'], 0)
    return report


def main():
    schema, exglobal_names = parse_schema()
    d = load(schema)
    if not faults:
        ordinary = check_level(d)
        upgrades = check_weapons(d, ordinary)
        props = check_items(d)
        names = check_rewards_and_texts(d, ordinary, props)
        check_exglobal(names, exglobal_names)
        check_tutorials(d, ordinary)
        if '--balance' in sys.argv and not faults:
            ex = {r['StringID']: r['Value'] for r in d['ExGlobal']}
            for plays, stars, ratio in ((1, 1, 1.0), (1, 2, ex['Level2StarRewardRatio']),
                                        (2, 2, ex['Level2StarRewardRatio'])):
                print('each level won %d time(s) with %d star(s):' % (plays, stars))
                for order, best, yellow, green, state, cash in balance(d, ordinary, upgrades, plays, ratio):
                    print('  Order %2d  power %3d  yellow %3d  green %3d  %-6s  cash left %6d'
                          % (order, best, yellow, green, state, cash))
    for f in faults:
        print(f)
    print('%d fault(s) in %d tables' % (len(faults), len(TABLES)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
