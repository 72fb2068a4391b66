// Driving the atoms tutorial's pages.
#pragma once

#include "support/stepped_page_test.h"

using AtomsPageTest = SteppedPageTest;
