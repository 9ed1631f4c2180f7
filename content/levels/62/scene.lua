-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "v3KeyNew", "portalKeyPlace", "portalGate", "zadnji", "v3KeyOld",
}
