-- Stories paged forward and back to their end, the flow moving on after
-- each; a story without a story file; the wipe caught halfway; each page's
-- caption from the string table, and a page without one.

local function expect(condition, what)
  if not condition then fail(what) end
end

local function story() return game("story") end

local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- The buttons and plates shown, as one text in a fixed order.
local names = { "prev", "lastprev", "skip", "next", "1buttonholder", "2buttonholder", "3buttonholder" }
local function buttons()
  local list = {}
  for _, name in ipairs(names) do
    if shown(name) then list[#list + 1] = name end
  end
  return table.concat(list, " ")
end

local function expectButtons(want, where)
  local got = buttons()
  expect(got == want, where .. ": buttons \"" .. got .. "\", expected \"" .. want .. "\"")
end

local function waitIdle()
  wait_until(function() return story().idle end, 60)
end

-- Waits for a story screen to have faded in (its buttons appear).
local function waitFadedIn(where)
  wait_until(function() return top_modal() == "storyscreen" and shown("next") end, 120)
  log(where .. ": " .. story().pages .. " pages, music " .. story().music)
end

wait_until(function() return top_modal() == "testmenu" end, 60)
click_window("story")

-- Opened before the flow has begun: no story folder, so no story file.
waitFadedIn("no story file")
expect(story().pages == 0, "a story without its file has no pages")
expect(story().music == "HiddenObject/Audio/Music/level1.ogg", "and plays the default music")
expect(story().playing, "the music plays once the fade-in has ended")
expectButtons("skip next 2buttonholder", "no pages")
click_window("skip")
wait_until(function() return game("flow_index") == 0 end, 120)

-- The first story: five pages, each with a caption of its own fitted to
-- the band.
waitFadedIn("story1")
local pages = story().pages
expect(pages == 5 and story().page == 0, "story1 opens on the first of its five pages")
expect(story().music == "HiddenObject/Audio/Music/story1.ogg", "story1 plays the music its file names")
expectButtons("skip next 2buttonholder", "first page")

local captions = {}
local function expectCaption()
  local s = story()
  local where = "page " .. (s.page + 1)
  expect(s.caption ~= "", where .. " has a caption")
  expect(s.captionsize >= 14 and s.captionsize <= 22, where .. ": caption size " .. s.captionsize)
  for page, text in pairs(captions) do
    expect(page == s.page or text ~= s.caption, where .. " has the caption of page " .. (page + 1))
  end
  captions[s.page] = s.caption
  expect(#game("text_overflows") == 0, where .. ": the caption runs past its band")
end
expectCaption()

click_window("next")
expectButtons("prev skip next 3buttonholder", "wiping to the middle page")
frames(16)  -- about 256 ms: halfway through the wipe, between the two captions
screenshot("story-midwipe.png")
waitIdle()
expect(story().page == 1, "next turns to page 2")
expectCaption()

for page = 2, pages - 2 do
  click_window("next")
  expectButtons("prev skip next 3buttonholder", "wiping to page " .. (page + 1))
  waitIdle()
  expect(story().page == page, "next turns to page " .. (page + 1))
  expectCaption()
end
click_window("next")
expectButtons("lastprev next 2buttonholder", "wiping to the last page")
waitIdle()
expect(story().page == pages - 1, "next turns to the last page")
expectCaption()

click_window("lastprev")
expectButtons("prev lastprev skip next 3buttonholder", "back from the last page")
waitIdle()
expect(story().page == pages - 2, "back turns to the page before")
expect(story().caption == captions[pages - 2], "and its caption comes back")
for page = pages - 3, 1, -1 do
  click_window("prev")
  waitIdle()
  expect(story().page == page, "back turns to page " .. (page + 1))
end
click_window("prev")
expectButtons("lastprev skip next 2buttonholder", "back on the first page")
waitIdle()
expect(story().page == 0, "back again turns to page 1")

for page = 1, pages - 1 do
  click_window("next")
  waitIdle()
  expect(story().page == page, "next turns to page " .. (page + 1))
end
expect(game("flow_index") == 0, "the flow waits while the story is read")
click_window("next")
expectButtons("", "the story is over")
expect(story().finished, "next on the last page ends the story")
wait_until(function() return game("flow_index") == 1 end, 120)

-- A flow step whose folder holds no story file: only "skip" leaves.
waitFadedIn("missing story")
expect(story().pages == 0, "a missing story file gives no pages")
click_window("next")
frames(40)
expect(game("flow_index") == 1 and not story().finished, "next never ends a story without pages")
click_window("skip")
wait_until(function() return game("flow_index") == 2 end, 120)

-- The chapter break, read straight through.
waitFadedIn("story3")
for _ = 1, story().pages - 1 do
  click_window("next")
  waitIdle()
end
click_window("next")
wait_until(function() return game("flow_index") == 3 end, 120)

-- A page whose caption the string table lacks shows the picture alone
-- (stderr names the id; story_credits.sh looks for it).
waitFadedIn("uncaptioned")
expect(story().pages == 1, "the uncaptioned story has its one page")
expect(story().caption == "" and story().captionsize == 0, "and no caption")
click_window("next")
wait_until(function() return game("flow_index") == 4 end, 120)
log("paging: the flow has reached its end")
