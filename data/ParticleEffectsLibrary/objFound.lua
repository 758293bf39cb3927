-- A found object sparkles: a flash over it, a star-shaped burst and glints
-- that rise from all over its picture. The game sets pPosition to the
-- object's rectangle, then "display = true;" sets the effect off.
display = false
pPosition:Init(fRange(Vec2(-30, -30), Vec2(30, 30)))

Effect{
  control = "display",
  burst = 1, size = 150, growth = 1.6, life = 0.45,
  colors = { "#fff6d8b0", "#ffe0a060", "#ffc07000" },
}

Effect{
  control = "display",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  burst = 16, radius = fRange(2, 6), radial = true, angle = fRange(-6, 6),
  speed = fRange(170, 240), drag = 3.2,
  life = fRange(0.45, 0.65), size = fRange(16, 24), growth = 0.3,
  colors = { "#ffffff", "#ffe39a", "#ffb34000" },
}

Effect{
  control = "display",
  picture = "ParticleEffectsLibrary/Pictures/spark",
  burst = 34, position = pPosition,
  speed = fRange(20, 70), angle = fRange(240, 300), gravity = Vec2(0, -30),
  life = fRange(0.6, 1.1), size = fRange(8, 16), spin = fRange(-160, 160),
  twinkle = fRange(7, 12),
  colors = { "#ffffff", "#fff0b0", "#ffcf6a", "#ff9a3000" },
}
