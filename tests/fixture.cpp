// Built as a static fixed-address executable and as a relocatable object for elfprobe's test.
int main()
{
    return 0;
}
