-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "camGoDown", "camGoDownVia1", "camGoDownVia2", "camGoDownVia3", "camGoIn", "camGoOut", "camMain", "camStart",
  "camStartVia", "goDown", "goIn", "goOut", "goStart", "camGateAction", "camPortalFinish", "camTop", "camWallLeft",
  "Cube", "deviceZoom", "doorZoom", "finalDoor", "finalDoor.nis", "item_portalKey", "item_portalKeyPlaced", "note3",
  "note3Lid", "Portal", "portalKeyHit", "pot23", "pot23.pot23_1", "pot23.pot23_2", "pot23.pot23_3", "pot23.pot23_4",
  "pot234", "pot234.pot234_1", "pot234.pot234_2", "pot234.pot234_3", "pot28", "pot28.po28_3", "pot28.pot28_1",
  "pot28.pot28_2", "pot28.pot28_4", "pot5", "pot5.pot5_1", "pot5.pot5_2", "pot5.pot5_3", "pot5.pot5_4", "pot9",
  "pot9.pot9_1", "pot9.pot9_2", "pot9.pot9_3", "prednji", "stand", "stand.g1", "stand.g10", "stand.g11", "stand.g12",
  "stand.g13", "stand.g14", "stand.g15", "stand.g16", "stand.g17", "stand.g18", "stand.g19", "stand.g2", "stand.g20",
  "stand.g21", "stand.g22", "stand.g23", "stand.g24", "stand.g25", "stand.g3", "stand.g4", "stand.g5", "stand.g6",
  "stand.g7", "stand.g8", "stand.g9", "symbolsZoom", "zadnji",
}
