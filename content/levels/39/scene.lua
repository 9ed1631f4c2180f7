-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "key", "Plane", "Lamp", "Camera", "camThroughPortal", "chestKey", "placeKey", "portal", "portalEnergy", "SceneCamera",
  "Portal", "prednji", "zadnji",
}
