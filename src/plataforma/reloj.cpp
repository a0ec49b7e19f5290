/*
 * Rounds a moment down to its day, then clamps it to the epoch.
 */
#include "plataforma/reloj.hpp"

#include <algorithm>

namespace orvi {

std::chrono::year_month_day dia_utc(std::chrono::system_clock::time_point momento) {
  using namespace std::chrono;
  return year_month_day{std::max(floor<days>(momento), sys_days{})};
}

}  // namespace orvi
