-- The time penalty over the clock: a red flash, a pulse and embers rising.
-- "isDrawing" switches it; the game reads "gExpireTime" (milliseconds) for
-- how long a penalty shows.
gExpireTime = 2000
isDrawing = false

Effect{
  control = "isDrawing",
  interval = 0.5, duration = 1.4, burst = 1, size = fRange(130, 150), growth = 1.5, life = 0.5,
  colors = { "#ff6040b0", "#ff302060", "#c0102000" },
}

Effect{
  control = "isDrawing",
  interval = 0.5, duration = 1.4, burst = 18, radius = 10, radial = true,
  speed = fRange(110, 140), drag = 2.5, life = 0.55, size = fRange(9, 13), growth = 0.4,
  colors = { "#ffd0a0", "#ff6030", "#c0201000" },
}

Effect{
  control = "isDrawing",
  rate = 45, duration = 1.05, position = fRange(Vec2(-42, -12), Vec2(42, 12)),
  speed = fRange(20, 60), angle = fRange(250, 290), gravity = Vec2(0, -20),
  life = fRange(0.5, 0.9), size = fRange(9, 15), twinkle = fRange(5, 9),
  colors = { "#ffb080", "#ff5028", "#b0102000" },
}
