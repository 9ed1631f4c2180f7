-- A leftover that nothing leads to. It has no viewpoint in play.

include "levels/store_yard"

storeYard {
  "Empty", "palmLeaves", "Plane", "testFrame", "testTemple", "sandRock01", "sandRock02", "sandCliff1_1", "sandCliff1_2",
  "sandCliff2_1", "sandCliff2_2", "forestRock01", "forestRock02", "forestRock03", "bezierTrunk0", "bezierTrunk1",
  "bezierTrunk2", "palmLeaveWinner1", "palmLeaveWinner2", "palmLeaveWinner3", "palmLeaves1_1", "palmLeaves1_2",
  "palmLeaves2_1", "palmLeaves2_2", "palmLeaves3_1", "palmLeaves3_2", "palmLeaves4_1", "palmLeaves4_2", "palmLeaves5_1",
  "palmLeaves5_2", "Pot10", "Pot10.Pot1_0", "Pot10.Pot1_1", "Pot10.Pot1_2", "Pot20", "Pot20.Pot2_0", "Pot20.Pot2_1",
  "Pot20.Pot2_2", "Pot20.Pot2_3", "Pot30", "Pot30.Pot3_0", "Pot30.Pot3_1", "Pot30.Pot3_2", "Pot40", "Pot40.Pot40",
  "treeWhite00", "treeWhite01", "treeWhite02", "treeWhite03", "treeWhite04", "treeWhite16", "treeWhite17",
  "treeWhite18", "treeWhite19", "treeWhiteL10", "treeWhiteL11", "treeWhiteL12", "treeWhiteL13", "treeWhiteL14",
  "treeWhiteL15", "treeLWhite00", "treeLWhite01", "treeLWhite02", "treeLWhite03", "treeBlack00", "treeBlack01",
  "treeBlack02", "treeBlack03", "SpearPlant00", "SpearPlant01", "SpearPlant02", "SpearPlant03", "EyeballPlant00",
  "EyeballPlant01", "EyeballPlant02", "EyeballPlant03", "BlobPlant00", "BlobPlant01", "BlobPlant02", "BlobPlant03",
  "CactusPlant00", "CactusPlant01", "CactusPlant02", "CactusPlant03", "bigMass00", "bigMass01", "bigMass02",
  "bigMass03", "bigMassSmall00", "bigMassSmall01", "bigMassSmall02", "bigMassSmall03", "bigMassFar00", "bigMassFar01",
  "landMass00", "landMass01", "landMass02", "landMass03", "landMass04", "landMass05", "grass00", "grass01", "grass02",
  "grass03", "grass05", "grass06", "grass07", "grass08", "grass09", "grass10", "smallRocks00", "smallRocks01",
  "smallRocks02", "smallRocks03", "smallRocks04", "smallRocks05", "smallRocks06", "smallRocks07", "smallRocks08",
  "smallRocks09", "Bush00", "Bush01", "Bush02", "Bush03", "Bush04",
}
