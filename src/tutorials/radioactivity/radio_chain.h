// The pages of the radioactivity tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& radioChain();
