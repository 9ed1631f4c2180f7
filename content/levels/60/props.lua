-- The jars along the way, the second note, and a few things that only stand about.

local floor = -14

-- In the hall.
jar "pot18" { at = {-6, 0, -42}, shards = {"pot18_3", "pot18_2", "pot18_1"}, from = "camMain",
  note "note2" { at = {0, 0.6, 0}, scale = 0.6, from = "camMain" } }
jar "pot2" { at = {6, 0, -40}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" }
jar "pot3" { at = {-12, 0, -46}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMain" }
-- In the cart's room.
jar "pot17" { at = {-9.4, 0, 10.8}, shards = {"pot17_3", "pot17_2", "pot17_1"}, from = "camCartLook" }
jar "pot15" { at = {8, 0, 10}, shards = {"pot15_2", "pot15_1"}, from = "camCartLook" }
-- At the end of the first branch.
jar "pot13" { at = {-38, floor, 114}, shards = {"pot13_3", "pot13_2", "pot13_1"}, from = "camCart" }
jar "pot8" { at = {-40, floor, 118}, shards = {"pot8_4", "pot8_3", "pot8_2", "pot8_1"}, from = "camCart" }
jar "pot7" { at = {-37, floor, 110}, shards = {"pot7_3", "pot7_2", "pot7_1"}, from = "camCart" }
-- In the first temple.
jar "pot9" { at = {26, 0, 193}, shards = {"pot9_3", "pot9_2", "pot9_1"}, from = "camTemple1Inside" }
-- Inside the gate of the handle.
jar "pot47" { at = {-50, floor, 446}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camBigGateInside" }
jar "pot5" { at = {-36, floor, 446}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camBigGateInside" }
jar "pot6" { at = {-38, floor, 448}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camBigGateInside" }

object "Plane" { at = {-9, floor, 60}, box { at = {0, 0.05, 0}, size = {6, 0.1, 14}, color = "paving" } }
-- A boulder beside the track before the second tables: only the rock of the valley, nothing to open or break.
boulder "Cube" { at = {-6, floor, 330} }
column "Cylinder" { at = {-8, floor, 250}, height = 10, broken = true }
