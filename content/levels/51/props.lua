-- The jars along the way, and the marks that the level keeps without showing.
jar "pot3" { at = {-4.5, 0, 19}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camOverBridge" }
jar "pot4" { at = {4.5, 0, 19}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camOverBridge" }
jar "pot5" { at = {-5.5, 0, 90}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camPortal" }
jar "pot6" { at = {5.5, 0, 90}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camPortal" }

each({"Cube55675", "cube56767", "hit7", "hit5", "hit33", "hit23", "hit22", "hitter3", "hitter2", "hitter1", "Plane", "hit8",
      "hitHelps", "hit3", "iceLeft2", "hit1", "hit6", "hit2", "Text", "Cube", "keyPosition",
      "rightTempleTopDoorKeyPlacePosition", "columnHits"}, function(name)
  return object(name) { at = {0, -30, 0} }
end)
