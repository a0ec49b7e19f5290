#pragma once

#include <chrono>

namespace orvi {

// The date of a moment in Coordinated Universal Time, whatever the local zone; a moment before
// 1970 gives 1 January 1970.
std::chrono::year_month_day dia_utc(std::chrono::system_clock::time_point momento);

}  // namespace orvi
