// A shred that overwrites nothing: purgex hands it the open file and removes the name
// itself, so what is measured with it is purgex's own walk, listings and process starts.
int main()
{
    return 0;
}
