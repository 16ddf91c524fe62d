"""Runs SoX the same way for every sound."""

from jobs import run_tool

RATE = 44100


def sox(*arguments):
    """Noise and dither are seeded alike each time, so that a build is repeatable."""
    run_tool("sox", "-R", *arguments)


def mix(inputs, target, *effects):
    """Adds the inputs together at their own levels."""
    if len(inputs) == 1:
        sox(*inputs, target, *effects)
    else:
        sox("-m", *(word for path in inputs for word in ("-v", 1, path)), target, *effects)
