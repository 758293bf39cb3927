# Sourced by assets/<group>/build.sh. glibc hands every large buffer (librsvg's
# full-picture filter surfaces, numpy's full-screen arrays) back to the kernel when
# it is freed and maps it afresh for the next one, and the page faults of that fresh
# memory cost about as much as the blurs themselves; keeping freed memory for reuse
# changes no output byte.
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=268435456"
