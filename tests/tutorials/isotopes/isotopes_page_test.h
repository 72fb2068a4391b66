// Driving the isotopes tutorial's pages.
#pragma once

#include "tutorials/common/tutorial_page_test.h"

using IsotopesPageTest = TutorialPageTest;
