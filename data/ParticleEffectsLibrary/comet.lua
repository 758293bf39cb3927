-- A comet of light that flies from a found object to the object list: the
-- game puts the effect at the click, sets pVelocity to the way to the list
-- (covered in one second) and switches it with "isDis". Shared by the four
-- representation slots, so that four comets can fly at once.
isDis = false

-- The bright head; short lives keep it on the moving emitter.
Effect{
  control = "isDis",
  velocity = pVelocity, travel = 1.0, rate = 60,
  life = fRange(0.06, 0.1), size = fRange(30, 38),
  colors = { "#fffff0", "#ffe8a0c0", "#ffc06000" },
}

-- The glowing tail.
Effect{
  control = "isDis",
  velocity = pVelocity, travel = 1.0, rate = 110,
  speed = fRange(4, 22), drag = 2,
  life = fRange(0.3, 0.55), size = fRange(12, 18), growth = 0.25,
  colors = { "#fffbe0", "#ffd878", "#ff9a3080", "#ff702000" },
}

-- Glints shed along the way.
Effect{
  control = "isDis",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  velocity = pVelocity, travel = 1.0, rate = 38,
  speed = fRange(10, 45), gravity = Vec2(0, 40),
  life = fRange(0.45, 0.8), size = fRange(6, 11), spin = fRange(-240, 240),
  twinkle = fRange(8, 14),
  colors = { "#ffffff", "#fff0b8", "#ffc86000" },
}
