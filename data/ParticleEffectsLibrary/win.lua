-- The celebration when a scene or a puzzle is won: golden fireworks over the
-- whole picture, a warm flash and glitter drifting down. "globalDraw = true;"
-- sets it off, "globalDraw = false;" clears it.
globalDraw = false

-- The first flash, a soft bloom of light.
Effect{
  control = "globalDraw",
  burst = 3, size = fRange(320, 420), growth = 1.35, life = fRange(0.9, 1.2),
  colors = { "#fff2c000", "#fff2c0a0", "#ffb04000" },
}

-- Gold shells bursting one after another across the picture.
Effect{
  control = "globalDraw",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  interval = 0.32, duration = 2.6, burst = fRange(42, 56),
  position = fRange(Vec2(-300, -220), Vec2(300, 80)),
  radius = fRange(4, 14), radial = true, angle = fRange(-8, 8),
  speed = fRange(140, 300), drag = 1.6, gravity = Vec2(0, 70),
  life = fRange(1.0, 1.5), size = fRange(16, 26), growth = 0.35, spin = fRange(-120, 120),
  twinkle = fRange(5, 9),
  colors = { "#fffbe8", "#ffd870", "#ff9a30c0", "#ff602000" },
  max = 900,
}

-- Rose and violet shells between the gold ones.
Effect{
  control = "globalDraw",
  delay = 0.16, interval = 0.48, duration = 2.3, burst = fRange(32, 42),
  position = fRange(Vec2(-320, -200), Vec2(320, 60)),
  radius = fRange(0, 4), radial = true, angle = fRange(-10, 10),
  speed = fRange(110, 240), drag = 1.6, gravity = Vec2(0, 60),
  life = fRange(0.9, 1.3), size = fRange(12, 18), growth = 0.3,
  twinkle = fRange(4, 8),
  colors = { "#ffffff", "#ff9ad0", "#b070ffa0", "#6030c000" },
  max = 500,
}

-- Glitter falling from the top of the screen.
Effect{
  control = "globalDraw",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  rate = 70, duration = 3.0,
  position = fRange(Vec2(-400, -330), Vec2(400, -300)),
  speed = fRange(40, 90), angle = fRange(80, 100), gravity = Vec2(0, 35), drag = 0.3,
  life = fRange(2.2, 3.2), size = fRange(9, 15), spin = fRange(-200, 200),
  twinkle = fRange(6, 12),
  colors = { "#fff6d000", "#fff6d0", "#ffd27a", "#ffb04000" },
  max = 400,
}
