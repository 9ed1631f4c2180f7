-- The test recorder's scene: an empty sky behind its panel.

return {
  { name = "Camera", tag = "MainCamera", components = { { type = "Camera" } } },
  { name = "TestRecorder", components = { { type = "TestRecorder" } } },
}
