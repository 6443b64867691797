@echo off
rem Takes the Tolvex commands off this machine without asking anything, as a software
rem deployment runs it (as SYSTEM or as an administrator): removes the ten registry keys
rem of the five commands, a key that is already gone counting as removed, then the
rem folder "%ProgramFiles%\Tolvex".
rem Exit codes:
rem   0  none of the ten keys is left (also when there was none to begin with)
rem   1  a key is still there: run this as administrator
setlocal EnableExtensions DisableDelayedExpansion
set "programs=%ProgramFiles%"
if defined ProgramW6432 set "programs=%ProgramW6432%"
set "target=%programs%\Tolvex"
rem Out of the folder, which this file may lie in itself.
cd /d "%SystemRoot%"

set "left=0"
for %%n in (1 2 3 4 5) do (
    call :remove "HKCR\*\shell\Tolvex%%n"
    call :remove "HKCR\Folder\shell\Tolvex%%n"
)
rem One block, read whole before it runs: the folder may hold this file.
(
    if exist "%target%\" rd /s /q "%target%"
    if exist "%target%\" echo The folder "%target%" could not be removed completely.
    if %left% neq 0 (
        echo %left% of the ten registry keys are still there: run this as administrator.
        exit /b 1
    )
    echo The ten registry keys are gone.
    exit /b 0
)

:remove
reg delete "%~1" /f /reg:64 >nul 2>&1
reg query "%~1" /reg:64 >nul 2>&1
if not errorlevel 1 set /a "left+=1"
exit /b 0
