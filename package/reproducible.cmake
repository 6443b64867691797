# Read by CPack before it packs: the time and the zone of the entries, the same on every
# machine.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SOURCE_DATE_EPOCH}")
set(ENV{TZ} UTC)
