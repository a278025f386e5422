# The layers of src/ and what each may include and call (its own folder too), bottom to top; read by the
# include check and the call check. A lower layer reaches a higher one only through an interface of core/.
declare -A may_include=(
    [core]="core"
    [graphics]="core graphics"
    [world]="core graphics world"
    [gui]="core graphics gui"
    [game]="core graphics world gui game"
    [platform]="core graphics world platform"
    [app]="core graphics world gui game platform app"
)
