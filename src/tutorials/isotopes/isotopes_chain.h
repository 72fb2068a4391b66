// The pages of the isotopes tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& isotopesChain();
