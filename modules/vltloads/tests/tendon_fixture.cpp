/*
 * Points the loads module's length hook at a multiplying function for a scope; the factor is
 * shared, so scopes must not overlap.
 */
#include "tendon_fixture.h"

#include "vltloads/hooks.h"

namespace vlt::loads::test {
namespace {

double g_factor = 1.0;
double scaled(double v) { return v * g_factor; }

}  // namespace

ScopedLengthScale::ScopedLengthScale(double factor) {
  g_factor = factor;
  g_scaleAdbToDwg = &scaled;
}

ScopedLengthScale::~ScopedLengthScale() { g_scaleAdbToDwg = nullptr; }

}  // namespace vlt::loads::test
