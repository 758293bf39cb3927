-- The points penalty of the timeless mode, over the score: a crimson flash
-- and sparks falling off the number. "isDrawing" switches it.
gExpireTime = 2000
isDrawing = false

Effect{
  control = "isDrawing",
  burst = 2, size = fRange(120, 150), growth = 1.4, life = 0.7,
  colors = { "#ff507080", "#e0305040", "#90103000" },
}

Effect{
  control = "isDrawing",
  rate = 50, duration = 1.05, position = fRange(Vec2(-40, -8), Vec2(40, 8)),
  speed = fRange(20, 70), angle = fRange(60, 120), gravity = Vec2(0, 140),
  life = fRange(0.5, 0.9), size = fRange(6, 11), twinkle = fRange(5, 9),
  colors = { "#ffd0d8", "#ff5070", "#a0104000" },
}
