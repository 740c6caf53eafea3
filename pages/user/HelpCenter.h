// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class HelpCenter : public XBarActivity {};
