// The pages of the balancing-equations tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& beTutChain();
