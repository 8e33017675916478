/*
 * Turns the command line into one of two commands and prints its report. Two leading arguments,
 * the first without a dash, are files to render, and the rest are settings; anything else is read
 * as options for playing. Errors travel as exceptions to main(), which prints them on the error
 * stream and returns a failing status.
 */
#include "tools/host/Buses.h"
#include "tools/host/Commands.h"
#include "tools/host/Failure.h"

#include <iostream>

namespace
{
constexpr int maxInstances = 64;

juce::String getUsage()
{
    return "usage: ./run IN.wav OUT.wav [id=value ...]  or  ./run [--layout "
           + StandIn::getLayoutNames().joinIntoString ("|") + "] [--instances N]";
}

int readInstanceCount (const juce::String& text)
{
    const auto count = text.getIntValue();

    // Comparing with the number written back refuses what getIntValue() lets through: "4x" reads
    // as 4, "08" as 8 and an empty text as 0.
    if (text != juce::String (count) || count < 1 || count > maxInstances)
        throw StandIn::Failure ("--instances takes a number from 1 to " + juce::String (maxInstances));

    return count;
}

juce::String run (juce::StringArray arguments)
{
    if (arguments.contains ("--help") || arguments.contains ("-h"))
        return getUsage() + "\n";

    if (arguments.size() >= 2 && ! arguments[0].startsWithChar ('-'))
    {
        // getChildFile() takes absolute paths as they are and resolves others against the working
        // directory.
        const auto folder = juce::File::getCurrentWorkingDirectory();
        const auto input = folder.getChildFile (arguments[0]), output = folder.getChildFile (arguments[1]);
        arguments.removeRange (0, 2);
        return StandIn::render (input, output, arguments);
    }

    juce::String layout ("stereo");
    auto numInstances = 1;

    // Options come in pairs. A missing last value reads as an empty string, since StringArray
    // allows an index past its end, and is then refused as a count or as a layout name.
    for (int i = 0; i < arguments.size(); i += 2)
    {
        if (arguments[i] == "--layout")
            layout = arguments[i + 1];
        else if (arguments[i] == "--instances")
            numInstances = readInstanceCount (arguments[i + 1]);
        else
            throw StandIn::Failure (getUsage());
    }

    return StandIn::play (layout, numInstances);
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        std::cout << run (arguments);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "brontel: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
