// The pages of the writing-formulae tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& wcftChain();
