/*
 * Looks up each number as a double and converts it last, so a missing row reads as 0 in every
 * type.
 */
#include "data/tables/ExGlobal.h"

#include "data/tables/NumberCast.h"
#include "engine/core/Log.h"

namespace Database::PMConfig {

double ExGlobal::Number(const char* name) const {
  if (const ExGlobalBean* row = GetBean(name)) return row->Value;
  eng::Log::Error(FileName(), ": no row with StringID \"", name, "\"; using 0");
  return 0.0;
}

int ExGlobal::Int(const char* name) const { return TruncateToInt(Number(name)); }

float ExGlobal::Float(const char* name) const { return NarrowToFloat(Number(name)); }

int ExGlobal::NumFullEnergy(bool doubleEnergy) const {
  const double full = Number("NumFullEnergy");
  // Doubling before truncating keeps the fraction: 10.5 gives 21, not 20.
  return TruncateToInt(doubleEnergy ? full * 2.0 : full);
}

}  // namespace Database::PMConfig
