#pragma once
// Helpers shared by the sanitary tests.
#include "tests/pdfpages.h"

namespace sanitarytest {

using zptest::pdfPages;

} // namespace sanitarytest
