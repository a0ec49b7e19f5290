/*
 * Checks that dia_utc gives the calendar day in UTC, whatever the hour, and that moments before
 * 1970 give 1 January 1970.
 */
#include "plataforma/reloj.hpp"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Reloj, ElDiaEsElDeLaHoraUniversal) {
  using namespace std::chrono;
  const struct {
    sys_seconds momento;
    year_month_day dia;
  } casos[] = {
      // 23:30 of 28 February five hours behind UTC is already 1 March in UTC.
      {sys_days{2026y / March / 1} + 4h + 30min, 2026y / March / 1},
      {sys_days{2024y / February / 29} + 23h + 59min + 59s, 2024y / February / 29},
      {sys_days{1970y / January / 1}, 1970y / January / 1},
      {sys_days{1969y / December / 31} + 23h, 1970y / January / 1},
      {sys_days{1901y / June / 1}, 1970y / January / 1},
  };
  // The 1901 moment lies below what 32-bit seconds can hold, so the lower bound is tried far out
  // as well as one hour before it.
  for (const auto& caso : casos) {
    EXPECT_EQ(dia_utc(caso.momento), caso.dia) << caso.momento.time_since_epoch().count();
  }
}

}  // namespace
}  // namespace orvi
