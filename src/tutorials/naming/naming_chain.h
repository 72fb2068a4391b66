// The pages of the naming-compounds tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& namingChain();
