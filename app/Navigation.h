// The ways of opening and closing pages.
#pragma once

class XBarScroll;
class XLayer;

namespace navigation {

// Back from the new page returns to the one that is in front now.
void push(XLayer* page);
// The new page takes the place of the one in front. The home page is only hidden.
void replace(XLayer* page);
// Pushes a plain title-bar page with the panel as its scrolling body.
void wrap(XBarScroll* panel);
// Lays a pop-up over the page in front.
void popUp(XLayer* fragment);

// What the back key does.
void pop();
// Closes the page or pop-up that holds this layer, and nothing else: for a reply or a timer, by whose
// time another page may be in front.
void close(XLayer* layer);
// Closes everything above the home page and shows it.
void goHome();
// Closes everything above the home page, and opens this page over it.
void restartAt(XLayer* page);

}  // namespace navigation
