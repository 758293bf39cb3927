-- A reward flourish: a ring of light bursts open and glints fountain up
-- where the effect is drawn. "draw = true;" (the quick-find bonus) or
-- "isDis = true;" (Simon's milestone) sets it off; when the game gives
-- pVelocity, the fountain travels that way for a second, like a comet.
draw = false
isDis = false

Effect{
  control = { "draw", "isDis" },
  burst = 1, size = 120, growth = 1.8, life = 0.5,
  colors = { "#fff3c8c0", "#ffd07050", "#ff903000" },
}

Effect{
  control = { "draw", "isDis" },
  picture = "ParticleEffectsLibrary/Pictures/spark",
  burst = 22, radius = 4, radial = true, angle = fRange(-4, 4),
  speed = fRange(130, 170), drag = 2.6,
  life = fRange(0.55, 0.75), size = fRange(12, 18), growth = 0.4, spin = fRange(-90, 90),
  colors = { "#ffffff", "#ffe8a0", "#ffa84000" },
}

Effect{
  control = { "draw", "isDis" },
  picture = "ParticleEffectsLibrary/Pictures/spark",
  velocity = pVelocity, travel = 1.0, rate = 70, duration = 1.0,
  speed = fRange(40, 110), angle = fRange(235, 305), gravity = Vec2(0, 160),
  life = fRange(0.6, 1.0), size = fRange(7, 13), spin = fRange(-200, 200),
  twinkle = fRange(7, 12),
  colors = { "#ffffff", "#fff0b0", "#ffc050", "#ff802000" },
}
