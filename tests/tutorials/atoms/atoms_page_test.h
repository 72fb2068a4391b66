// Driving the atoms tutorial's pages.
#pragma once

#include "tutorials/common/tutorial_page_test.h"

using AtomsPageTest = TutorialPageTest;
