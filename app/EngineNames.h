// The engine's everyday names, for the pages and widgets.
#pragma once

#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"

using engine::Color;
using engine::ColorLayer;
using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::Vec2;
namespace anchor = engine::anchor;
