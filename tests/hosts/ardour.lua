-- Run twice by check-ardour: first to make and save a project, then to reopen it.

local step, project = arg[1], arg[2]

local tone_db, threshold_db, ratio = -6, -26, 5
local tone_rms_db = tone_db - 10 * math.log(2, 10)
local compressed_db = tone_db - (tone_rms_db - threshold_db) * (1 - 1 / ratio)
local look_ahead_samples = 480

local function parameter_named(insert, name)
    local plugin = insert:plugin(0)
    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == name then return index end
    end
    error("no parameter " .. name)
end

local function wait_for(what, expected, tolerance, measure)
    local value, steady = nil, 0
    for _ = 1, 600 do
        value = measure()
        steady = math.abs(value - expected) <= tolerance and steady + 1 or 0
        if steady == 10 then
            print(string.format("%s: %s is %.2f", step, what, value))
            return
        end
        ARDOUR.LuaAPI.usleep(50000)
    end
    error(string.format("%s is %.2f, not %.2f", what, value, expected))
end

local function make_project()
    assert(create_session(project, "Master", 48000))
    local track = Session:new_audio_track(2, 2, nil, 1, "Tone", ARDOUR.PresentationInfo.max_order,
                                          ARDOUR.TrackMode.Normal, true):front()

    local tone = ARDOUR.LuaAPI.new_luaproc(Session, "SinGen")
    track:add_processor_by_index(tone, 0, nil, true)
    ARDOUR.LuaAPI.set_processor_param(tone, 1, tone_db)

    local brontel = ARDOUR.LuaAPI.new_plugin(Session, "brontel ZPK", ARDOUR.PluginType.VST3, "")
    assert(not brontel:isnil(), "Ardour did not find the plug-in")
    track:add_processor_by_index(brontel, 1, nil, true)

    local threshold = parameter_named(brontel:to_insert(), "Threshold Above")
    assert(ARDOUR.LuaAPI.set_processor_param(brontel, threshold, threshold_db / 60 + 1))
end

local function check_project()
    local track = Session:route_by_name("Tone")
    local brontel = track:nth_plugin(1):to_insert()

    wait_for("the output's peak in dB", compressed_db, 0.1,
             function() return track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterPeak0dB) end)
    wait_for("the latency in samples", look_ahead_samples, 0, function() return brontel:signal_latency() end)
    wait_for("the threshold in dB", threshold_db, 0.01, function()
        return (ARDOUR.LuaAPI.get_processor_param(brontel, parameter_named(brontel, "Threshold Above")) - 1) * 60
    end)
end

assert(AudioEngine:set_backend("None (Dummy)", "", ""))

if step == "make" then make_project() else assert(load_session(project, "Master")) end

check_project()
assert(Session:save_state("", false, false, false, false, false) == 0)
close_session()
print(step .. ": passed")
