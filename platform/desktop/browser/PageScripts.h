// The scripts that make Chromium's desktop page behave like a phone's and tell us what it is doing.
// They report through the console, whose lines arrive complete and in order.
#pragma once

namespace desktop::scripts {

inline constexpr char kNavigated[] = "pelmora:navigated:";
inline constexpr char kTouched[] = "pelmora:touched";
inline constexpr char kFramesPassed[] = "pelmora:frames-passed:";

// A navigation cancels the one before it, and the loading of the page too. So those to the callback scheme
// (%1) are caught before they begin.
inline constexpr auto kCatchCallbacks = R"js(
  window.navigation?.addEventListener('navigate', event => {
    if (!event.destination.url.startsWith('%1:')) return;
    event.preventDefault();
    console.log('pelmora:navigated:' + event.destination.url);
  });
)js";

// The report waits for the frame, so that the page's own listeners go first. A finger that scrolls the page
// causes few touch events.
inline constexpr auto kReportTouches = R"js({
  let report = 0;
  const touched = () => {
    cancelAnimationFrame(report);
    report = requestAnimationFrame(() => console.log('pelmora:touched'));
  };
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'scroll'])
    addEventListener(type, touched, {capture: true, passive: true});
})js";

// Reports %1 when the present state has been painted: the browser works up to two frames ahead.
inline constexpr auto kAwaitFrames = R"js(
  (function wait(frames) {
    if (frames > 0) requestAnimationFrame(() => wait(frames - 1));
    else console.log('pelmora:frames-passed:%1');
  })(3);
)js";

// Chromium ignores preventDefault in the body's touch listeners unless they ask otherwise.
inline constexpr auto kHonourPreventDefault = R"js({
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function(type, listener, options) {
    if (type === 'touchstart' || type === 'touchmove')
      options = {passive: false, ...(typeof options === 'object' ? options : {capture: options})};
    return add.call(this, type, listener, options);
  };
})js";

// A long press would select text, and Qt would show its handles and its menu in windows of their own.
// For the same reason the controls that open a list or a picker take no touches.
inline constexpr auto kOpenNoWindows = R"js({
  const sheet = new CSSStyleSheet;
  sheet.replaceSync(`* { user-select: none !important }
                     select, input[type=color], input[type=date], input[type=time] { pointer-events: none }`);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
})js";

// Pictures and long words give way first, so that the text stays readable. What is still too wide is shrunk.
inline constexpr auto kScaleToFit = R"js({
  const sheet = new CSSStyleSheet;
  sheet.replaceSync(`img, video, iframe, table { max-width: 100% !important }
                     img, video { object-fit: contain }
                     :where(body) { overflow-wrap: break-word }
                     :where(pre) { white-space: pre-wrap }`);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];

  const fit = () => {
    for (const picture of document.images) {
      const askedWidth = picture.style.width.endsWith('px') ? picture.style.width : picture.getAttribute('width');
      if (parseFloat(askedWidth ?? picture.naturalWidth) > picture.width) picture.style.height = 'auto';
    }
    const page = document.scrollingElement;
    if (page && document.body && page.scrollWidth > innerWidth + 1)
      document.body.style.zoom = (document.body.style.zoom || 1) * innerWidth / page.scrollWidth;
  };
  addEventListener('DOMContentLoaded', fit);
  addEventListener('load', fit);
})js";

}  // namespace desktop::scripts
