-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "Text", "camGrave", "graveZoom", "empKeyConnectorRight.001.keyConnectorRight",
  "empKeyConnectorLeft.001.keyConnectorLeft", "empKeyConnectorBottom.001.keyConnectorBottom", "Empty", "Empty.Camera",
  "Cylinder", "camLanterns", "camMain", "lanternZoom",
}
