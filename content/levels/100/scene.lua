-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "Plane", "Lamp", "Camera", "portalGate", "portalGate.camThroughPortal", "portalGate.chestKey", "portalGate.placeKey",
  "portalGate.portal", "portalGate.portalEnergy", "camChest",
}
