#pragma once

namespace qm {

class Canvas;
class Scene;

// The card album: the book (hidden until the overlay's album button opens it), its unit on the
// interaction controller's object (made there when the scene has none yet) and its controls,
// which also hand the book to the overlay. Build it after the interaction controller, the card
// manager and the player.
void BuildAlbumSystem(Scene& scene, Canvas& canvas);

} // namespace qm
