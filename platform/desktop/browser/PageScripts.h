// The scripts that make Chromium's desktop page behave like a phone's and tell us what it is doing.
// They report through the console, whose lines arrive complete and in order.
#pragma once

namespace desktop::scripts {

inline constexpr char kCreated[] = "pelmora:created";
inline constexpr char kNavigated[] = "pelmora:navigated:";
inline constexpr char kTouched[] = "pelmora:touched";
inline constexpr char kFramesPassed[] = "pelmora:frames-passed:";
inline constexpr char kPainted[] = "pelmora:painted:";

inline constexpr auto kReportCreation = "console.log('pelmora:created')";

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

// Reports under the number %1 when a few frames have passed, and again when they have been painted. Scripts
// run far ahead of the painting, so it asks for the timing of an invisible speck of text, which comes only
// then.
inline constexpr auto kAwaitPaint = R"js((async () => {
  window.lastWait = %1;
  for (let frames = 3; frames > 0; --frames) await new Promise(requestAnimationFrame);
  if (lastWait !== %1) return;
  console.log('pelmora:frames-passed:%1');

  const speck = document.createElement('pelmora-speck');
  let observer;
  await new Promise(painted => {
    setTimeout(painted, 3000);
    observer = new PerformanceObserver(list => list.getEntries().some(entry => entry.element === speck) && painted());
    observer.observe({type: 'element'});
    speck.setAttribute('elementtiming', 'speck');
    speck.style = 'position: fixed; left: 0; top: 0; color: #ffffff01; pointer-events: none';
    speck.textContent = '.';
    document.documentElement.append(speck);
  }).catch(() => {});
  observer.disconnect();
  speck.remove();
  console.log('pelmora:painted:%1');
})())js";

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

  let fittedWidth;
  const fit = () => {
    fittedWidth = innerWidth;
    for (const picture of document.images) {
      const askedWidth = picture.style.width.endsWith('px') ? picture.style.width : picture.getAttribute('width');
      if (parseFloat(askedWidth ?? picture.naturalWidth) > picture.width) picture.style.height = 'auto';
    }
    if (!document.body) return;
    document.body.style.zoom = '';
    const width = document.scrollingElement?.scrollWidth;
    if (width > innerWidth + 1) document.body.style.zoom = innerWidth / width;
  };
  addEventListener('DOMContentLoaded', fit);
  addEventListener('load', fit);
  addEventListener('resize', () => innerWidth !== fittedWidth && fit());
})js";

}  // namespace desktop::scripts
