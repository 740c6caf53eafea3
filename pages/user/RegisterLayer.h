// Not built yet: an empty page.
#pragma once

#include "app/XBarScroll.h"

class RegisterLayer : public XBarScroll {};
