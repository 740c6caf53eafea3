// Hands touches and the wheel to the item that Chromium draws in. Points are in the item's own units.
#pragma once

#include <QPointF>

#include "platform/engine/Touch.h"

class QQuickItem;

namespace desktop {

void sendTouch(QQuickItem& item, engine::TouchPhase phase, QPointF point);
// A positive distance shows more of what lies below.
void sendWheel(QQuickItem& item, QPointF point, qreal distance);

}  // namespace desktop
