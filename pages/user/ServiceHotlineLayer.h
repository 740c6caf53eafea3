// Not built yet: an empty page.
#pragma once

#include "app/XBarActivity.h"

class ServiceHotlineLayer : public XBarActivity {};
