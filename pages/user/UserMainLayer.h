// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class UserMainLayer : public XBarActivity {};
