# Read by CPack before it packs: the time and the zone of the entries, the same on every
# machine; the time is the one that the build took (cmake/source_date_epoch.cmake).
file(READ "${CPACK_TOLVEX_SOURCE_DATE_EPOCH_FILE}" epoch)
string(STRIP "${epoch}" epoch)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
set(ENV{TZ} UTC)
