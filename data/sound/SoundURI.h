#pragma once
#include <string>
#include <string_view>

namespace Database {

// The names of every clip the sound service plays (each loads as "Sound/" + the name). Each
// constant is named exactly as the clip it holds, so a caller's name reads as the clip's. The
// pickers build a name at random (the engine's global generator) or from a value.
class SoundURI {
 public:
  // --- weapons
  static constexpr std::string_view fx_p1911_shoot = "fx_p1911_shoot";
  static constexpr std::string_view fx_fnscar_shoot = "fx_fnscar_shoot";
  static constexpr std::string_view fx_m4a1_shoot = "fx_m4a1_shoot";
  static constexpr std::string_view fx_ak47_shoot = "fx_ak47_shoot";
  static constexpr std::string_view fx_bullet_shell = "fx_bullet_shell";      // shell drop after a shot
  static constexpr std::string_view fx_assualt_aim = "fx_assualt_aim";        // aim toggle
  static constexpr std::string_view fx_assualt_reload = "fx_assualt_reload";  // reload
  static constexpr std::string_view fx_assault_single_shot = "fx_assault_single_shot";
  static constexpr std::string_view fx_last_bullet = "fx_last_bullet";

  // --- hits
  static constexpr std::string_view fx_headshot = "fx_headshot";
  static constexpr std::string_view vx_headshot = "vx_headshot";
  static constexpr std::string_view fx_targetHeadShot = "fx_targetHeadShot";  // range targets
  static constexpr std::string_view fx_targetBodyShot = "fx_targetBodyShot";
  static constexpr std::string_view fx_enemyHit1 = "fx_enemyHit1";
  static constexpr std::string_view fx_enemyHit2 = "fx_enemyHit2";
  static constexpr std::string_view fx_enemy_lastHit = "fx_enemy_lastHit";    // end of the bullet-camera shot

  // --- grenades
  static constexpr std::string_view fx_grenade_switch = "fx_grenade_switch";
  static constexpr std::string_view fx_grenade_pull = "fx_grenade_pull";
  static constexpr std::string_view fx_grenade_explode = "fx_grenade_explode";
  static constexpr std::string_view vx_fire_in_the_hole = "vx_fire_in_the_hole";

  // --- player
  static constexpr std::string_view fx_playerHitDead = "fx_playerHitDead";
  static constexpr std::string_view fx_jump_normal = "fx_jump_normal";
  static constexpr std::string_view fx_jump_metal = "fx_jump_metal";          // ground tagged "metal"
  static constexpr std::string_view fx_run_steps = "fx_run_steps";
  static constexpr std::string_view fx_run_steps2 = "fx_run_steps2";
  static constexpr std::string_view fx_playerHit = "fx_playerHit";
  static constexpr std::string_view fx_vehicle_damage_alert = "fx_vehicle_damage_alert";

  // --- enemies and vehicles
  static constexpr std::string_view fx_enemyAssault_1 = "fx_enemyAssault_1";
  static constexpr std::string_view fx_enemyAssault_2 = "fx_enemyAssault_2";
  static constexpr std::string_view fx_enemyAssault_3 = "fx_enemyAssault_3";
  static constexpr std::string_view fx_barrelExplode = "fx_barrelExplode";
  static constexpr std::string_view vx_female_rpgAlert = "vx_female_rpgAlert";
  static constexpr std::string_view vx_female_rpgFire = "vx_female_rpgFire";
  static constexpr std::string_view fx_engine_car = "fx_engine_car";
  static constexpr std::string_view fx_engine_helicopter = "fx_engine_helicopter";

  // --- level
  static constexpr std::string_view m_background1 = "m_background1";
  static constexpr std::string_view m_background_scoremode = "m_background_scoremode";  // target-score levels
  static constexpr std::string_view fx_env_general_1 = "fx_env_general_1";
  static constexpr std::string_view fx_env_city_1 = "fx_env_city_1";
  static constexpr std::string_view fx_env_city_2 = "fx_env_city_2";
  static constexpr std::string_view fx_env_dust_1 = "fx_env_dust_1";
  static constexpr std::string_view fx_env_dust_2 = "fx_env_dust_2";
  static constexpr std::string_view fx_env_battlefield_1 = "fx_env_battlefield_1";
  static constexpr std::string_view fx_env_battlefield_2 = "fx_env_battlefield_2";
  static constexpr std::string_view fx_timer = "fx_timer";                    // level-timer countdown tick
  static constexpr std::string_view fx_new_round = "fx_new_round";
  static constexpr std::string_view vx_female_welcome = "vx_female_welcome";
  static constexpr std::string_view fx_target_up = "fx_target_up";
  static constexpr std::string_view fx_target_down = "fx_target_down";

  // --- result screen
  static constexpr std::string_view vx_female_win = "vx_female_win";
  static constexpr std::string_view vx_female_lose = "vx_female_lose";
  static constexpr std::string_view vx_training_complete = "vx_training_complete";
  static constexpr std::string_view fx_slow_time = "fx_slow_time";
  static constexpr std::string_view fx_ui_star = "fx_ui_star";
  static constexpr std::string_view fx_mission1 = "fx_mission1";

  // --- buttons, by button kind
  static constexpr std::string_view fx_btn_normal = "fx_btn_normal";
  static constexpr std::string_view fx_btn_back = "fx_btn_back";
  static constexpr std::string_view fx_switch_page = "fx_switch_page";
  static constexpr std::string_view fx_switch_item = "fx_switch_item";
  static constexpr std::string_view fx_btn_play = "fx_btn_play";
  static constexpr std::string_view fx_locked = "fx_locked";

  // --- economy
  static constexpr std::string_view fx_get_buck = "fx_get_buck";
  static constexpr std::string_view fx_get_gold = "fx_get_gold";
  static constexpr std::string_view fx_add_item = "fx_add_item";
  static constexpr std::string_view fx_purchased = "fx_purchased";
  static constexpr std::string_view fx_equip_weapon = "fx_equip_weapon";
  static constexpr std::string_view fx_upgrade = "fx_upgrade";
  static constexpr std::string_view fx_HP_inc = "fx_HP_inc";
  static constexpr std::string_view fx_HP_restore = "fx_HP_restore";
  static constexpr std::string_view fx_energy_refill = "fx_energy_refill";
  static constexpr std::string_view fx_spin = "fx_spin";                      // the wheel turning (loop source)
  static constexpr std::string_view fx_spin_reward = "fx_spin_reward";
  static constexpr std::string_view fx_spin_jackpot = "fx_spin_jackpot";

  // --- menu voice
  static constexpr std::string_view vx_welcomeback = "vx_welcomeback";

  // --- pickers
  // Ambience of a map: one draw in [0, 3) on every call; 0 gives "fx_env_general_1", 1 or 2 the
  // map's own clip ("fx_env_dust_2"). A map other than the three always gives the general one.
  static std::string PickEnvironmentMusic(std::string_view map);
  // "fx_enemyHit1" or "fx_enemyHit2".
  static std::string PickEnemyHit();
  // "fx_metal" for the tag "metal", else empty (nothing to play).
  static std::string GetHitSound(std::string_view tag);
  // "fx_enemy_dead" followed by 1 to 4.
  static std::string GetEnemyDead();
  // The result screen's tick of a fulfilled mission target: "fx_mission" + idx (counting from 1).
  static std::string TickSound(int idx);
};

}  // namespace Database
