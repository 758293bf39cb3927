-- The hint: a slowly turning ring of glints around the object the hint
-- points at, with pulses of light closing in on it. The game sets pRadius to
-- the object's size and switches the effect with "gActive"; it reads
-- "lifetime" (milliseconds) for how long a hint shows.
lifetime = 3000
gActive = false
pRadius:Init(fRange(60, 60))

-- Glints on the ring, carried round by the swirl; they stop in time to have
-- faded when the hint ends.
Effect{
  control = "gActive",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  rate = 80, duration = 2.1, radius = pRadius, swirl = fRange(30, 60),
  speed = fRange(0, 8), life = fRange(0.5, 0.8), size = fRange(9, 17), spin = fRange(-120, 120),
  twinkle = fRange(6, 10),
  colors = { "#fffce800", "#fffce8", "#ffe6a0", "#ffc86000" },
}

-- Rings of light that close in on the object.
Effect{
  control = "gActive",
  interval = 0.75, duration = 2.2, burst = 26, radius = pRadius, radial = true,
  angle = 180, speed = fRange(22, 30),
  life = 0.7, size = fRange(14, 18), growth = 0.4,
  colors = { "#ffeec000", "#ffeec0a0", "#ffd08000" },
}

-- A soft glow in the middle.
Effect{
  control = "gActive",
  rate = 4, duration = 2.1, life = fRange(0.6, 0.8), size = fRange(90, 110), growth = 1.2,
  colors = { "#fff0c000", "#fff0c050", "#ffd08000" },
}
