#pragma once

// The whole widget kit, for a file that builds a screen.

#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"
#include "ui/kit/characters.h"
#include "ui/kit/effects.h"
#include "ui/kit/frames.h"
#include "ui/kit/indicators.h"
#include "ui/kit/motion.h"
