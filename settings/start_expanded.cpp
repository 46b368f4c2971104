#include "settings/start_expanded.h"

#include "settings/config.h"
#include "settings/section_names.h"

bool ReadStartsExpanded(const CConfig& config) {
  return config.GetInt(kWindowSection, "EXPANDED", 1) != 0;
}
