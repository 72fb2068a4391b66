// The pages of the making-ions tutorial, in order: the atom and text pages
// with the periodic-table pages between them.
#pragma once

#include "shell/chain.h"

const Chain& makeIonChain();
